// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { useTestRoot } from '../../utils/testing/testRoot';
import { createServiceRegistry, serviceKey } from './registry';
import { ServicesProvider, useService } from './ServicesProvider';

const GREETER = serviceKey<{ greet(name: string): string }>('greeter');

function Greeting() {
  return <p>{useService(GREETER).greet('Ann')}</p>;
}

describe('the service registry', () => {
  const view = useTestRoot();

  it('hands a provided service to components below its provider', () => {
    const services = createServiceRegistry();
    services.provide(GREETER, { greet: (name) => `สวัสดี ${name}` });
    view.render(
      <ServicesProvider services={services}>
        <Greeting />
      </ServicesProvider>,
    );
    expect(view.container().textContent).toBe('สวัสดี Ann');
  });

  it('names the service that is missing or given twice', () => {
    const services = createServiceRegistry();
    expect(() => services.get(GREETER)).toThrow('The service "greeter" was not provided.');
    services.provide(GREETER, { greet: () => '' });
    expect(() => services.provide(GREETER, { greet: () => '' })).toThrow('The service "greeter" was provided twice.');
  });
});
